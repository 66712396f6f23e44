# Writes the text file INPUT into the C++ source OUTPUT as the character
# array NAME: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P embed_text.cmake
# (tavir_embed_text in cmake/embedded_text.cmake runs it at build time).
file(READ "${INPUT}" text)
if(text MATCHES "\\)text\"")
  message(FATAL_ERROR "${INPUT} holds the end mark of the raw string")
endif()
file(RELATIVE_PATH source "${SOURCE_DIR}" "${INPUT}")
file(WRITE "${OUTPUT}" "// Generated at build time from ${source}; do not edit.\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"text(${text})text\";\n")
