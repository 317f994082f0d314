# Every folder under src/ is one static library, and one QML module when it has views.

# GCC accepts a precompiled header only with the very flags it was made with, so whatever shares it links this.
add_library(tovrik_base INTERFACE)
target_include_directories(tovrik_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tovrik_base INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml)

set(TOVRIK_PRECOMPILED <QAbstractListModel> <QColor> <QDateTime> <QDebug> <QImage> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QObject> <QPointer> <QProperty> <QSettings> <QUrl> <QVariant> <QtQml/qqml.h> <QtQml/qqmlprivate.h>
  <algorithm> <chrono> <deque> <functional> <map> <memory> <optional> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tovrik_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tovrik_precompiled PRIVATE tovrik_base)
target_precompile_headers(tovrik_precompiled PRIVATE ${TOVRIK_PRECOMPILED})

function(tovrik_precompile target from)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

function(_tovrik_target_of folder out)
  string(REPLACE "/" "_" name ${folder})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(_tovrik_check_includes folder reachable)
  foreach(source ${ARGN})
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(include ${includes})
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" included ${include})
      if(NOT included IN_LIST reachable)
        message(SEND_ERROR "${source}: ${include} reaches a folder that ${folder} does not declare in USES")
      endif()
    endforeach()
  endforeach()
endfunction()

# AUTOMOC overlooks a header that is added to a folder already built, unless its stamp is removed.
function(_tovrik_rescan_on_change target sources)
  if(NOT sources STREQUAL "${TOVRIK_SOURCES_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(TOVRIK_SOURCES_${target} "${sources}" CACHE INTERNAL "")
  endif()
endfunction()

# tovrik_folder([MODULE <qml uri>] [USES <folder>...] [LINKS <library>...])
# A folder can only use folders declared before it and only include what it uses, so includes point one way.
function(tovrik_folder)
  cmake_parse_arguments(ARG "" "MODULE" "USES;LINKS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  _tovrik_target_of(${folder} target)
  file(GLOB sources CONFIGURE_DEPENDS *.h *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  _tovrik_rescan_on_change(${target} "${sources}")
  target_link_libraries(${target} PUBLIC tovrik_base PRIVATE ${ARG_LINKS})
  tovrik_precompile(${target} tovrik_precompiled)

  set(reachable ${folder})
  set(modules)
  foreach(used ${ARG_USES})
    _tovrik_target_of(${used} used_target)
    if(NOT TARGET ${used_target})
      message(FATAL_ERROR "${folder} uses ${used}, which is not declared before it")
    endif()
    target_link_libraries(${target} PUBLIC ${used_target})
    list(APPEND reachable ${TOVRIK_REACHABLE_${used_target}})
    list(APPEND modules ${TOVRIK_MODULES_${used_target}})
  endforeach()
  list(REMOVE_DUPLICATES reachable)
  list(REMOVE_DUPLICATES modules)
  _tovrik_check_includes(${folder} "${reachable}" ${sources})

  if(ARG_MODULE)
    _tovrik_qml_module(${target} ${ARG_MODULE} ${modules})
    list(APPEND modules ${ARG_MODULE})
  endif()
  set(TOVRIK_REACHABLE_${target} ${reachable} CACHE INTERNAL "")
  set(TOVRIK_MODULES_${target} ${modules} CACHE INTERNAL "")
endfunction()

function(_tovrik_qml_module target uri)
  file(GLOB views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  foreach(view ${views})
    file(STRINGS ${view} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  # Bytecode is what saves start-up time; the bindings are too small to gain from being compiled to C++.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  # The generated type registration includes headers by their bare names.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "." "/" path ${uri})
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN NO_LINT
    OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} QML_FILES ${views} DEPENDENCIES QtQuick ${ARGN})
endfunction()

# Gives a folder's library RegisterQmlTypes(), which registers the C++ types of every module it reaches. Qt would do so
# only through plugins, which a single program has no use for.
function(tovrik_register_qml_types target)
  set(calls)
  foreach(uri ${TOVRIK_MODULES_${target}})
    string(REPLACE "." "_" name qml_register_types_${uri})
    string(APPEND calls "  extern void ${name}();\n  ${name}();\n")
  endforeach()
  file(CONFIGURE OUTPUT RegisterQmlTypes.cpp CONTENT "void RegisterQmlTypes() {\n${calls}}\n")
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/RegisterQmlTypes.cpp)
endfunction()

# tovrik_tests(<folder under tests/> LABEL <label> USES <target>... [WINDOW] [SANITIZED] [TIMEOUT <seconds>])
# One test program from the folder's sources. WINDOW tests open the real window on a display of their own; SANITIZED
# ones among them are also run under the sanitizers, and are named after their label. Each test may take five minutes
# unless TIMEOUT says otherwise.
function(tovrik_tests folder)
  cmake_parse_arguments(ARG "WINDOW;SANITIZED" "LABEL;TIMEOUT" "USES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  _tovrik_target_of(tests/${folder} target)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_USES})
  tovrik_precompile(${target} test_support)
  if(NOT ARG_WINDOW)
    add_dependencies(headless_tests ${target})
    set(kind unit)
  elseif(ARG_SANITIZED)
    add_dependencies(sanitized_tests ${target})
    set(kind ${ARG_LABEL})
  else()
    set(kind journey)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX ${kind}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()
