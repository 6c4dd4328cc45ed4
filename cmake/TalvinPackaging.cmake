# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack's DEB generator: cpack -G DEB in a build
# directory. scripts/package builds it with Debian's flags and checks it.

set(TALVIN_PACKAGE_MAINTAINER "Talvin developers <${TALVIN_CONTACT_ADDRESS}>" CACHE STRING
    "The Debian package's maintainer, as: name <address>")

# Debian's changelog dates: the release day at noon UTC, in RFC 5322 form.
# string(TIMESTAMP) formats the time SOURCE_DATE_EPOCH gives, here the
# release day's, counted from the civil date.
function(talvin_rfc5322_date iso_date output)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${iso_date}")
    if(NOT matched)
        message(FATAL_ERROR "not a date as YYYY-MM-DD: ${iso_date}")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR shifted_month "(${month} + 9) % 12")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + 43200")
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${output} "${formatted}" PARENT_SCOPE)
endfunction()

set(TALVIN_PACKAGE_RELEASE 1)
set(package_doc ${CMAKE_BINARY_DIR}/package-doc)

# Debian's machine-readable copyright file for LICENSE, which must stay the
# GPL's version 3: Debian ships that text itself and wants it referred to.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence LIMIT 200)
if(NOT licence MATCHES "GNU GENERAL PUBLIC LICENSE[ \n]+Version 3,")
    message(FATAL_ERROR "LICENSE is no longer the GPL version 3: write the package's copyright file anew")
endif()
string(SUBSTRING ${TALVIN_RELEASE_DATE} 0 4 release_year)
file(WRITE ${package_doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Talvin
Upstream-Contact: ${TALVIN_PACKAGE_MAINTAINER}
Source: http://${TALVIN_MAKER_ADDRESS}

Files: *
Copyright: ${release_year} The Talvin developers
License: GPL-3+

License: GPL-3+
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
")

talvin_rfc5322_date(${TALVIN_RELEASE_DATE} release_date)
file(WRITE ${package_doc}/changelog.Debian
"talvin (${PROJECT_VERSION}-${TALVIN_PACKAGE_RELEASE}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${TALVIN_PACKAGE_MAINTAINER}  ${release_date}
")
add_custom_command(OUTPUT ${package_doc}/changelog.Debian.gz
    COMMAND gzip -9 -n -c changelog.Debian > changelog.Debian.gz
    WORKING_DIRECTORY ${package_doc}
    DEPENDS ${package_doc}/changelog.Debian
    COMMENT "Compressing the package's changelog")
add_custom_target(package-changelog ALL DEPENDS ${package_doc}/changelog.Debian.gz)
install(FILES ${package_doc}/copyright ${package_doc}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The package is made outside Debian's archive: its first version answers
# no request for packaging in Debian's bug tracker.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/talvin.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME talvin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALVIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plane diffraction grating: reflected and transmitted rays")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Talvin is a teaching tool for the plane diffraction grating. For an angle"
    "of incidence, three wavelengths, a line density and a diffraction order"
    "from -9 to 9 it draws the blue, green and red rays that leave a reflection"
    "grating and a transmission grating, each labelled with its deviation or its"
    "diffraction angle, shows the working behind each angle and charts the"
    "angles against the incidence from 0 to 90 degrees. It can also draw every"
    "other order that leaves the grating. Its window speaks French and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TALVIN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${TALVIN_MAKER_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the program substitutes
# Liberation Sans for its fonts, whose metrics its layout was drawn for, and
# Qt's own dialogs speak the user's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
