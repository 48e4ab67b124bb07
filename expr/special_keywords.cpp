#include "special_keywords.h"

bool IsSpecialKeyword(int) {
    return false;
}

double ApplySpecialKeyword(int, double) {
    return 0;
}
