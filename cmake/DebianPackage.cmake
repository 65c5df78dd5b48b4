# SPDX-License-Identifier: MIT
# The Debian packages made by `cpack -G DEB` in a build folder configured with the prefix /usr
# (scripts/make-debian-packages.sh): one package per install component of cmake/Package.cmake and
# designer/, each with its copyright and changelog as Debian keeps them, the library's
# dependencies found by dpkg-shlibdeps and its own shlibs file made.
set(VUEKIT07_DEBIAN_REVISION 1)
set(VUEKIT07_DEBIAN_VERSION ${PROJECT_VERSION}-${VUEKIT07_DEBIAN_REVISION})
set(VUEKIT07_RUNTIME_PACKAGE libvuekit07-1)
set(VUEKIT07_DEVELOPMENT_PACKAGE libvuekit07-dev)
set(VUEKIT07_DESIGNER_PACKAGE vuekit07-designer-plugin)

set(VUEKIT07_PACKAGE_COMPONENTS runtime development)
if(TARGET vuekit07_designer)
  list(APPEND VUEKIT07_PACKAGE_COMPONENTS designer)
endif()

# Every package carries /usr/share/doc/<package>/copyright and changelog.Debian.gz.
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/debian)
execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog OUTPUT_FILE ${debian_changelog}
                COMMAND_ERROR_IS_FATAL ANY)
foreach(component IN LISTS VUEKIT07_PACKAGE_COMPONENTS)
  string(TOUPPER ${component} key)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/copyright ${debian_changelog}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VUEKIT07_${key}_PACKAGE} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vuekit07)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VUEKIT07 developers")
set(CPACK_PACKAGE_CONTACT "VUEKIT07 developers <vuekit07@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${VUEKIT07_PACKAGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VUEKIT07_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The plugin links the library built here, which its package's Depends names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_SOURCE vuekit07)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${VUEKIT07_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The linker cache is refreshed through dpkg's ldconfig trigger.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "thumbnail browser control for Qt 6 applications
A widget that a Qt application embeds to show the JPEG, BMP and GIF pictures of
a folder as pages of 25 thumbnails, with page navigation, a sortable list of
files, a basket, bookmarks, a magnifier, a viewer window and a slide show.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${VUEKIT07_DEVELOPMENT_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${VUEKIT07_RUNTIME_PACKAGE} (= ${VUEKIT07_DEBIAN_VERSION}), qt6-base-dev (>= ${VUEKIT07_QT_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "thumbnail browser control for Qt 6 applications - development files
A widget that a Qt application embeds to show the pictures of a folder as
pages of thumbnails.
.
This package holds the headers, the CMake package (find_package(VueKit07))
and the pkg-config file (vuekit07).")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME ${VUEKIT07_DESIGNER_PACKAGE})
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "${VUEKIT07_RUNTIME_PACKAGE} (= ${VUEKIT07_DEBIAN_VERSION})")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "thumbnail browser control for Qt 6 applications - Qt Designer plugin
A widget that a Qt application embeds to show the pictures of a folder as
pages of thumbnails.
.
This package offers the control in Qt Designer's widget box.")

include(CPack)
