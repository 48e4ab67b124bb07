#include "file_names.h"

#include <QFileInfo>

QString WithExtension(const QString& fileName, const QString& extension) {
    if (QFileInfo(fileName).suffix().compare(extension, Qt::CaseInsensitive) == 0) return fileName;
    return fileName + QLatin1Char('.') + extension;
}
