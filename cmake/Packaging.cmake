# A Debian package of the installed tree: cpack -G DEB in the build folder, or
# ./scripts/package.sh, which also sets Debian's build flags and runs lintian on the result.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellorind)
set(CPACK_PACKAGE_VENDOR "The Vellorind developers")
set(CPACK_PACKAGE_CONTACT "The Vellorind developers <vellorind@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program about the curvature of function graphs")
# Debian shows the description as it stands: lines up to 80 characters, "" between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vellorind draws the graph of a function y = f(x), typed in a small formula"
    "language, at 50 pixels per unit. A point A moves along the graph by slider,"
    "mouse or animation, and the program shows the tangent at A with its slope"
    "and equation, and the curvature function of the graph."
    ""
    "The command vellorind-eval evaluates formulas of the same language without"
    "the window, for value tables and scripted checks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in German, for its dialogs in the German window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)

include(CPack)
