# The compiler's and the analyser's checks, for every target of this tree (library, demo, designer
# plugin, tests, benchmarks, fuzz targets): included before any target is made, so code added
# later is held to them too. Qt's and GoogleTest's headers come in as system headers and stay
# quiet.

# Warnings are on for everyone; they are errors only where asked (CI exports VUEKIT07_WERROR=ON,
# which every build it configures reads), so that a newer compiler with new warnings does not
# stop a user's build.
add_compile_options(-Wall -Wextra)
option(VUEKIT07_WERROR "Treat compiler warnings as errors" OFF)
if(VUEKIT07_WERROR OR "$ENV{VUEKIT07_WERROR}" STREQUAL "ON")
  add_compile_options(-Werror)
endif()

option(VUEKIT07_TSAN "Build with ThreadSanitizer" OFF)
if(VUEKIT07_TSAN)
  if(VUEKIT07_SANITIZE OR VUEKIT07_FUZZ)
    message(FATAL_ERROR "VUEKIT07_TSAN cannot be combined with the address sanitizer builds")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# clang-tidy (.clang-tidy at the top) runs on each source of ours as the compiler builds it, so
# the sources are parsed by the analyser in the same build that compiles them; a finding fails
# the build. It reads the library, the components, the demo and the designer plugin with every
# header of ours they include; the test and benchmark programs (tests/, bench/) turn it off for
# themselves, since reading them would double the cost of the check for code that ships in no
# product. Findings in moc's output are not reported (see .clang-tidy).
option(VUEKIT07_CLANG_TIDY "Run clang-tidy on our sources while compiling them" OFF)
if(VUEKIT07_CLANG_TIDY)
  find_program(VUEKIT07_CLANG_TIDY_PROGRAM NAMES clang-tidy clang-tidy-14 REQUIRED)
  set(CMAKE_CXX_CLANG_TIDY ${VUEKIT07_CLANG_TIDY_PROGRAM} --quiet)
endif()
