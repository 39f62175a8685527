# One library per folder, its sources found by glob so that adding a file
# needs no edit here. A folder without sources yet gives an interface target.
#   hxr_library(name DIRS dir... [FLAT] [SHARED] DEPS target...)
# FLAT takes only the files directly in each folder, not its subfolders.
function(hxr_library name)
  cmake_parse_arguments(ARG "SHARED;FLAT" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    if(ARG_FLAT)
      file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    if(ARG_SHARED)
      add_library(${name} SHARED ${sources})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per top folder of tests: few programs to link, while
# gtest_discover_tests still gives ctest every test case on its own.
#   hxr_add_test(name file...)
# The tests declare no Q_OBJECT class of their own, so they skip moc's scan.
function(hxr_add_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE hxr_test_support)
  hxr_register_tests(${name})
endfunction()

#   hxr_register_tests(program)
# ctest runs each test case of a GoogleTest program in a process of its own,
# started through the test launcher (tests/launcher), and the whole program
# once more, in a shuffled order, so that a test that depends on another's
# leftovers (program-wide state, settings) fails there; its log gives the
# seed. The whole runs are the longest and start first.
function(hxr_register_tests name)
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR "${HXR_TEST_LAUNCHER}")
  add_dependencies(${name} hxr-test-launcher)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  add_test(NAME ${name}.Shuffled COMMAND ${name} --gtest_shuffle --gtest_brief=1)
  set_tests_properties(${name}.Shuffled PROPERTIES
    COST 1000 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Most of a batch's time not spent on templates goes to parsing the same Qt
# and GoogleTest headers. They are parsed once per group of targets compiled
# alike (same macros), into a precompiled header the group's first target
# makes and the others reuse.
#   hxr_share_headers(owner target... HEADERS header...)
option(HXR_PCH "Share precompiled headers between targets compiled alike" ON)
function(hxr_share_headers owner)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if(NOT HXR_PCH)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${ARG_HEADERS})
  foreach(target IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(NOT target STREQUAL owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

# The Qt headers every window takes.
set(HXR_QT_HEADERS
  <QApplication> <QCheckBox> <QComboBox> <QDate> <QDateEdit> <QDateTime>
  <QDialog> <QEvent> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHash>
  <QHeaderView> <QLabel> <QLineEdit> <QList> <QLocale> <QPainter>
  <QProgressBar> <QPushButton> <QStatusBar> <QString> <QStringList>
  <QTimer> <QVBoxLayout> <QVariant> <QWidget>
  <functional> <memory> <optional> <vector>)

#   hxr_moc_own_headers()
# Called once every target is declared: every target that runs moc runs it
# through cmake/moc-own-headers.sh.in.
function(hxr_moc_own_headers)
  get_target_property(HXR_MOC Qt6::moc IMPORTED_LOCATION)
  configure_file("${PROJECT_SOURCE_DIR}/cmake/moc-own-headers.sh.in"
                 "${PROJECT_BINARY_DIR}/moc-own-headers.sh" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES
          AUTOMOC_EXECUTABLE "${PROJECT_BINARY_DIR}/moc-own-headers.sh")
      endif()
    endforeach()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
