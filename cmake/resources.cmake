# write_file_list(LIST FILE...) names the files in LIST, one a line, for an argument "@LIST" of resources.py. The list
# changes only with its content, so that a step which depends on it runs again when a file is left out.
function(write_file_list list)
  list(JOIN ARGN "\n" lines)
  file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n" @ONLY)
endfunction()

# add_resource_library(TARGET FOLDER) compiles the folder's .rc files into a DLL that holds nothing but resources.
# It sets TARGET_FILES to the compiled scripts.
function(add_resource_library target folder)
  set(tool ${PROJECT_SOURCE_DIR}/cmake/resources.py)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
  file(MAKE_DIRECTORY ${work})
  file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*.rc)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/bitmaps/*)

  # Each script is compiled alone, so that the names of one page's controls never meet another's.
  set(compiled)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    set(output ${work}/${name}.res)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I ${folder} -I ${PROJECT_SOURCE_DIR}/data
              -I ${PROJECT_SOURCE_DIR}/data/resources --preprocessor-arg=-MMD --preprocessor-arg=-MF${output}.d
              --preprocessor-arg=-MT${output} -O res ${script} ${output}
      DEPENDS ${script} ${pictures}
      DEPFILE ${output}.d
      VERBATIM)
    list(APPEND compiled ${output})
  endforeach()

  write_file_list(${work}.inputs ${compiled})
  add_custom_command(
    OUTPUT ${work}.obj
    COMMAND ${PYTHON} ${tool} merge ${work}.res @${work}.inputs
    COMMAND ${CMAKE_RC_COMPILER} -O coff ${work}.res ${work}.obj
    DEPENDS ${tool} ${compiled} ${work}.inputs
    VERBATIM)
  add_library(${target} MODULE ${work}.obj)
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
  target_link_options(${target} PRIVATE -nostdlib -s -Wl,--entry=0)
  set(${target}_FILES ${compiled} PARENT_SCOPE)
endfunction()
