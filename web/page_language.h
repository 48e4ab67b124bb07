#pragma once
// The page's language: German, the language of the sources, or English from the table made
// of translations/vellorind_en.ts. The plot's texts follow it through TranslatedTemplate.

void UseEnglish(bool english);
bool EnglishInUse();
