# `cmake --install` and `cpack -G DEB`: the program laid out the FHS way (see the top-level CMakeLists.txt).
#   bin/                        lumadex, lumadex-picentry
#   lib/lumadex/                liblumadex_platform.so, lumadex-glossary.so
#   share/lumadex/              tarot.dll, learn.dll, help/, updates/ (read only: each user's files go to the
#                               user's own folders)
#   share/applications/         lumadex.desktop, its Exec the absolute path of bin/lumadex
#   share/icons/hicolor/scalable/apps/lumadex.svg
#   share/metainfo/             org.lumadex.Lumadex.metainfo.xml

set(LUMADEX_RELEASE_DATE 2026-12-13 CACHE STRING "The release date the AppStream metainfo gives")
set(LUMADEX_SCREENSHOT_BASE_URL "https://lumadex.example/screenshots" CACHE STRING
    "Where the screenshots the AppStream metainfo names are published")

set_target_properties(lumadex lumadex-picentry PROPERTIES INSTALL_RPATH "$ORIGIN/${LUMADEX_RELATIVE_LIBRARY_DIR}")
set_target_properties(lumadex_platform lumadex_glossary_module PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS lumadex lumadex-picentry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lumadex_platform LIBRARY DESTINATION ${LUMADEX_INSTALL_LIBDIR} NAMELINK_SKIP)
install(TARGETS lumadex_glossary_module LIBRARY DESTINATION ${LUMADEX_INSTALL_LIBDIR})

install(FILES ${LUMADEX_BIN_DIR}/tarot.dll ${LUMADEX_BIN_DIR}/learn.dll DESTINATION ${LUMADEX_INSTALL_DATADIR})
install(DIRECTORY ${LUMADEX_BIN_DIR}/help DESTINATION ${LUMADEX_INSTALL_DATADIR})
install(DIRECTORY ${LUMADEX_BIN_DIR}/updates DESTINATION ${LUMADEX_INSTALL_DATADIR} OPTIONAL)

install(FILES ${CMAKE_SOURCE_DIR}/src/app/lumadex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/src/app/lumadex.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/org.lumadex.Lumadex.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/org.lumadex.Lumadex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry is written at install time: its Exec names the executable by the prefix the install goes to, so
# a desktop starts it from a prefix that is not on PATH (/opt/lumadex) too.
install(CODE "
    set(LUMADEX_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/src/app/lumadex.desktop.in\")
    set(LUMADEX_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    set(LUMADEX_EXECUTABLE \"${CMAKE_INSTALL_BINDIR}/lumadex\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

# The Debian package: its dependencies come from the libraries the files link (dpkg-shlibdeps), plus what is
# loaded at run time and so not linked: the SVG icon engine that draws the program's icon, and the report's font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumadex)
set(CPACK_PACKAGE_VENDOR Lumadex)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the tarot: a glossary, a card tutor with tests, and learning goals")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumadex teaches tarot reading: a glossary of tarot terms with entries that read offline, a card tutor that "
    "pages through the 78 cards and tests what has stuck, and personal learning goals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumadex maintainers <maintainers@lumadex.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own shared library is found in the package, not among the system's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${LUMADEX_BIN_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
