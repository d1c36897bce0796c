# Sourced by the scripts that build what the package holds: the CMake flags of a Debian package
# build, with the compiler and linker hardening dpkg-buildpackage gives, all of it. The build path
# is left out of the flags (Debian maps it away for reproducible builds), so that compiles cached
# in one checkout serve another.
# shellcheck shell=bash
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
package_cmake_flags=(
    -DCMAKE_INSTALL_PREFIX=/usr
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
    "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
