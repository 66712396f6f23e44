# tavir_embed_text(OUTPUT_VARIABLE INPUT NAME): a text file of the source
# tree built into a program as the character array NAME, made again when
# the file changes; OUTPUT_VARIABLE names the generated source, for
# add_library.
function(tavir_embed_text output_variable input name)
  set(output ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    COMMENT "Building ${name} into the program"
    VERBATIM)
  set(${output_variable} ${output} PARENT_SCOPE)
endfunction()
