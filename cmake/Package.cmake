# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix for hosts: the shared library, its public headers
# under include/VueKit07/ with their paths in this tree (so hosts write
# #include "control/ctlThumbViewA.h"), a CMake package and a pkg-config file. Bitmaps and sounds
# are compiled into the library, so no data files go along.
include(CMakePackageConfigHelpers)

set(VUEKIT07_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VueKit07)
set(VUEKIT07_QT_VERSION ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})

# Three parts, one Debian package each (cmake/DebianPackage.cmake): the run-time library, what hosts
# build with, and the form editor plugin (designer/).
install(TARGETS vuekit07 EXPORT VueKit07Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/VueKit07 COMPONENT development)
install(EXPORT VueKit07Targets NAMESPACE VueKit07:: DESTINATION ${VUEKIT07_CMAKE_DIR} COMPONENT development)

configure_package_config_file(cmake/VueKit07Config.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/VueKit07Config.cmake
                              INSTALL_DESTINATION ${VUEKIT07_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VueKit07ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VueKit07Config.cmake ${CMAKE_CURRENT_BINARY_DIR}/VueKit07ConfigVersion.cmake
        DESTINATION ${VUEKIT07_CMAKE_DIR} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so it stays right under a prefix
# given only at install time (cmake --install --prefix).
file(RELATIVE_PATH VUEKIT07_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" VUEKIT07_PC_TO_PREFIX ${VUEKIT07_PC_TO_PREFIX})
configure_file(cmake/vuekit07.pc.in ${CMAKE_CURRENT_BINARY_DIR}/vuekit07.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vuekit07.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
