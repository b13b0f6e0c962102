# Install rules and the Debian package (`make package`).
include(GNUInstallDirs)

set(VORLANE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS vorlane vorlane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VORLANE_PACKAGING_DIR}/vorlane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORLANE_PACKAGING_DIR}/vorlane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VORLANE_PACKAGING_DIR}/jp.tobarin.vorlane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file and the changelog, where Debian keeps them (a native package's changelog is
# changelog.gz).
set(VORLANE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vorlane)
install(FILES ${VORLANE_PACKAGING_DIR}/copyright DESTINATION ${VORLANE_DOC_DIR})
set(VORLANE_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${VORLANE_CHANGELOG}
    COMMAND gzip -9n -c ${VORLANE_PACKAGING_DIR}/changelog > ${VORLANE_CHANGELOG}
    DEPENDS ${VORLANE_PACKAGING_DIR}/changelog
    VERBATIM)
add_custom_target(vorlane_changelog ALL DEPENDS ${VORLANE_CHANGELOG})
install(FILES ${VORLANE_CHANGELOG} DESTINATION ${VORLANE_DOC_DIR})

# Manual pages, compressed as Debian keeps them (-n: no time stamp, so the package is repeatable).
set(VORLANE_MAN_PAGES)
foreach(page vorlane.1 vorlane-cli.1)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
        COMMAND gzip -9n -c ${VORLANE_PACKAGING_DIR}/${page} > ${out}
        DEPENDS ${VORLANE_PACKAGING_DIR}/${page}
        VERBATIM)
    list(APPEND VORLANE_MAN_PAGES ${out})
endforeach()
add_custom_target(vorlane_man ALL DEPENDS ${VORLANE_MAN_PAGES})
install(FILES ${VORLANE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlane)
set(CPACK_PACKAGE_VENDOR "Tobarin Applications")
# No public address has been given yet: a reserved domain that never resolves stands in.
set(CPACK_PACKAGE_CONTACT "Tobarin Applications <vorlane@tobarin-applications.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plain-text notepad with a Japanese user interface")
# The extended description in lines of Debian's width.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A single-window notepad filled from the clipboard at start-up, with about\n"
    "ninety line tools that rewrite the selection or the whole text in one\n"
    "undoable step, and vorlane-cli, which runs the same commands without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; what is loaded at run time is named here: Qt's Japanese
# translations and its SVG support, which draws the icon. The program runs without the fonts
# (other faces stand in), so they are recommended, with the colour emoji.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-noto-cjk, fonts-noto-color-emoji, \
qt6-wayland, fcitx5-frontend-qt6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-mozc | ibus-mozc")
include(CPack)
