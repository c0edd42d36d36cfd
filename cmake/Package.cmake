# What `cmake --install` and the Debian package hold besides the two programs: the desktop
# entry and icon, the AppStream entry, the manual pages; and the CPack settings of the package.
include(GNUInstallDirs)

set(HELVAREK_APPSTREAM_ID "cz.helvarek.helvarek" CACHE STRING "AppStream id of the program; never changes once published")
set(HELVAREK_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX expression of the program's licence")
set(HELVAREK_SCREENSHOT_URL "https://example.org/helvarek/desktop/screenshot.png"
    CACHE STRING "Address where desktop/screenshot.png is published, for software centres")
set(HELVAREK_MAINTAINER "Helvarek maintainers <helvarek@example.org>" CACHE STRING "Maintainer of the Debian package")

install(FILES desktop/helvarek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/helvarek.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The release of the AppStream entry: the date of the newest entry of desktop/changelog.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/desktop/changelog)
file(STRINGS desktop/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "desktop/changelog: no date in the newest entry's signature line")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(LENGTH "${day}" n)
if(n EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(HELVAREK_RELEASE_DATE "${year}-${month}-${day}")

set(metainfo ${CMAKE_BINARY_DIR}/desktop/${HELVAREK_APPSTREAM_ID}.metainfo.xml)
configure_file(desktop/helvarek.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages from the programs' own --help, and the compressed changelog; built on request
# (target package_docs, which the package script builds), so an ordinary build needs no help2man.
set(manpages ${CMAKE_BINARY_DIR}/man/helvarek.1.gz ${CMAKE_BINARY_DIR}/man/helvarek-export.1.gz)
add_custom_command(OUTPUT ${manpages}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/manpages.sh $<TARGET_FILE:helvarek> $<TARGET_FILE:helvarek-export>
            ${CMAKE_BINARY_DIR}/man
    DEPENDS helvarek helvarek-export scripts/manpages.sh desktop/helvarek.h2m
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Manual pages from --help"
    VERBATIM)
set(changelog ${CMAKE_BINARY_DIR}/desktop/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9n --stdout ${CMAKE_SOURCE_DIR}/desktop/changelog > ${changelog}
    DEPENDS desktop/changelog)
add_custom_target(package_docs DEPENDS ${manpages} ${changelog})
install(FILES ${manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 OPTIONAL)

# Debian's places, whatever the project is called.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/helvarek)
configure_file(desktop/copyright.in ${CMAKE_BINARY_DIR}/desktop/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/copyright DESTINATION ${docdir})
install(FILES ${changelog} DESTINATION ${docdir} OPTIONAL)

# CPack packages what is built; scripts/package.sh builds the programs, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME helvarek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily sunspot drawings, activity indices, graphs and reports")
set(CPACK_PACKAGE_DESCRIPTION
    "Helvarek keeps the daily drawings of the solar photosphere made at an
observatory, computes the activity indices, redraws any day on the solar disk
and produces graphs, butterfly diagrams, synoptic maps, monthly tables and the
report files for the data centres. helvarek-export does the same work from a
script.")
set(CPACK_PACKAGE_CONTACT "${HELVAREK_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from shlibdeps; the fonts of the drawings and printed tables are read at run time, so no
# library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation")
# Qt's own dialogs (file, print, colour) speak Czech only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
