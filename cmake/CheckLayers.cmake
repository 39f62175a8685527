# Fails when a file of a lower folder includes a header of a higher one, so
# that dependencies keep pointing downwards as the folders grow.
#   cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake
# Folders of one level may include one another.
set(levels
  "platform" "core" "data" "ui" "controls" "filter" "masters" "documents"
  "users|book|costs|herd|listings" "app")

set(level 0)
foreach(entry IN LISTS levels)
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(faults "")
foreach(entry IN LISTS levels)
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(path IN LISTS files)
      file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        string(REGEX REPLACE "/.*$" "" top "${header}")
        if(DEFINED level_of_${top} AND level_of_${top} GREATER level_of_${folder})
          file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
          string(APPEND faults "  ${shown} includes ${header} (${top} is above ${folder})\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A lower folder includes a higher one:\n${faults}"
    "Reach a higher window through the table of openers instead.")
endif()
message(STATUS "Every include points downwards.")
