#pragma once
// The submenu "Sprache / Language" of the Extras menu: German or English, in use at once and
// remembered in the settings for the next start.

class TExtrasMenu;

void AddLanguageMenu(TExtrasMenu& extras);
