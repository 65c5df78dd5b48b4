# Fails when a folder includes a header of a folder above it. The rooms, top to bottom:
# control/ (the facade and its assembly), the behaviours, core/ (what they share), platform/;
# the components below the control beside the behaviours.
# Run as: cmake -DSOURCE_DIR=<tree> -P check-includes.cmake
set(forbidden_above
  "core:control|catalogue|thumbs|menus|lists|common"
  "platform:control|core|catalogue|thumbs|menus|lists|common"
  "catalogue:control" "thumbs:control" "menus:control" "lists:control" "common:control|core"
  "components/viewer:control|core|catalogue|thumbs|menus|lists|common"
  "components/tooltip:control|core|catalogue|thumbs|menus|lists|common")
set(failures "")
foreach(rule IN LISTS forbidden_above)
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 above)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"(${above})/")
    foreach(line IN LISTS includes)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE shown)
      string(APPEND failures "  ${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes that point up:\n${failures}")
endif()
