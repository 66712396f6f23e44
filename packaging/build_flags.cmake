# The flags that a distribution's build gives every program: hardening as
# Debian's dpkg-buildflags has it, and build paths mapped out of the
# binaries, so that two builds of one commit give the same files. The DOS
# build has flags of its own and takes none of these.

# Hardening, for the plain build: the sanitizers and the fuzzer bring run-time
# checks of their own, which the fortified functions would only get in the
# way of. _FORTIFY_SOURCE needs the optimiser, so a Debug build goes without.
if(NOT TAVIR_SANITIZE AND NOT TAVIR_FUZZ)
  add_compile_options(-fstack-protector-strong)
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  # Position-independent executables, read-only relocations bound at start.
  # -fPIE for the static libraries too, which only go into executables:
  # CMake's own setting would give them -fPIC, whose calls between global
  # functions cannot be inlined. A static program (TAVIR_STATIC) is linked
  # as the C library's static form needs it, without PIE.
  if(NOT TAVIR_STATIC)
    add_compile_options(-fPIE)
    add_link_options(-pie)
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
endif()

# The folders of the sources and of the build, as the binaries (their
# debugging information, __FILE__) name them: "." wherever they are. g++
# takes the last map that fits, so a build folder inside the sources is
# named as itself.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
