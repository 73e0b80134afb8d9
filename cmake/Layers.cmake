# The one table of the layers. The build links each library to the libraries
# of the folders it uses, the tests link what they test, and CheckLayers.cmake
# refuses an include that the table does not allow.
#
# quorix_layer(FOLDER [LIBRARY NAME] [USES FOLDER...] [REFUSES HEADER...])
#   a folder of src/ and the folders it uses directly, from the bottom up; it
#   may include itself and everything below what it uses. A folder with no
#   library holds programs. REFUSES names headers it may not include although
#   their folder lies below it.
# quorix_tests(FOLDER [TESTS LAYER] [ON_A_LAB])
#   a folder of tests/ and the layer its test program tests; ON_A_LAB when it
#   builds on a lab without its shell. A folder that tests no layer builds no
#   test program and may include nothing of the project.

function(quorix_layer folder)
  cmake_parse_arguments(arg "" "LIBRARY" "USES;REFUSES" ${ARGN})
  set(below ${folder})
  set(libraries "")
  foreach(used IN LISTS arg_USES)
    if(NOT DEFINED quorix_below_${used})
      message(FATAL_ERROR "Layers.cmake: ${folder} uses ${used}, which is not a layer below it")
    endif()
    list(APPEND below ${quorix_below_${used}})
    if(quorix_library_${used})
      list(APPEND libraries ${quorix_library_${used}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(quorix_below_${folder} ${below} PARENT_SCOPE)
  set(quorix_library_${folder} "${arg_LIBRARY}" PARENT_SCOPE)
  set(quorix_links_${folder} ${libraries} PARENT_SCOPE)
  set(quorix_refused_${folder} ${arg_REFUSES} PARENT_SCOPE)
  set(quorix_layers ${quorix_layers} ${folder} PARENT_SCOPE)
endfunction()

function(quorix_tests folder)
  cmake_parse_arguments(arg "ON_A_LAB" "TESTS" "" ${ARGN})
  if(arg_TESTS AND NOT DEFINED quorix_below_${arg_TESTS})
    message(FATAL_ERROR "Layers.cmake: tests/${folder} tests ${arg_TESTS}, which is not a layer")
  endif()
  set(quorix_tested_${folder} "${arg_TESTS}" PARENT_SCOPE)
  set(quorix_on_a_lab_${folder} ${arg_ON_A_LAB} PARENT_SCOPE)
  set(quorix_test_folders ${quorix_test_folders} ${folder} PARENT_SCOPE)
endfunction()

set(quorix_layers "")
set(quorix_test_folders "")

quorix_layer(base LIBRARY quorix_base)
quorix_layer(platform LIBRARY quorix_platform USES base)
# The backends count as folders of their own: only the programs reach them.
quorix_layer(platform/headless LIBRARY quorix_headless USES platform)
quorix_layer(platform/sdl LIBRARY quorix_sdl USES platform)
quorix_layer(platform/web LIBRARY quorix_web_input USES platform)
quorix_layer(gui LIBRARY quorix_gui USES platform)
quorix_layer(fsys LIBRARY quorix_fsys USES platform)
quorix_layer(memory LIBRARY quorix_memory USES base)
quorix_layer(machine LIBRARY quorix_machine USES fsys memory gui)
quorix_layer(virus LIBRARY quorix_virus USES machine)
quorix_layer(tools LIBRARY quorix_tools USES virus)
quorix_layer(help LIBRARY quorix_help USES virus)
quorix_layer(dos LIBRARY quorix_dos USES tools)
quorix_layer(lab LIBRARY quorix_lab USES dos help)
# The shell meets the virus engine only through its desk and observation face.
quorix_layer(shell LIBRARY quorix_shell USES lab REFUSES virus/engine.h virus/moments.h)
quorix_layer(app/command_line LIBRARY quorix_command_line USES platform)
quorix_layer(app/script LIBRARY quorix_script_runner USES shell platform/headless app/command_line)
quorix_layer(app/monkey LIBRARY quorix_monkey USES app/script)
quorix_layer(app/lesson LIBRARY quorix_lesson USES app/script)
quorix_layer(app/web USES app/lesson platform/web)
quorix_layer(app USES app/lesson app/monkey platform/sdl)

quorix_tests(base TESTS base)
quorix_tests(platform TESTS platform)
quorix_tests(sdl TESTS platform/sdl)
quorix_tests(web TESTS platform/web)
quorix_tests(gui TESTS gui)
quorix_tests(fsys TESTS fsys ON_A_LAB)
quorix_tests(memory TESTS memory ON_A_LAB)
quorix_tests(virus TESTS virus ON_A_LAB)
quorix_tests(tools TESTS tools ON_A_LAB)
quorix_tests(help TESTS help ON_A_LAB)
quorix_tests(dos TESTS dos ON_A_LAB)
quorix_tests(lab TESTS lab ON_A_LAB)
quorix_tests(shell TESTS shell)
quorix_tests(command_line TESTS app/command_line)
quorix_tests(script TESTS app/script)
quorix_tests(monkey TESTS app/monkey)
quorix_tests(lesson TESTS app/lesson)
# The window tests' X client is compiled on its own, with Xlib alone.
quorix_tests(window)
