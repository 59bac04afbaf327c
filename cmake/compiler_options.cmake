# Compiler options for every target of the project.
#   CORVEL_WERROR    warnings are errors (CI builds with it)
#   CORVEL_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer, compile and link
option(CORVEL_WERROR "Treat compiler warnings as errors" OFF)
option(CORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)

if(CORVEL_WERROR)
  add_compile_options(-Werror)
endif()

if(CORVEL_SANITIZE)
  set(CORVEL_SANITIZE_FLAGS
    -fsanitize=address,undefined
    -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_compile_options(${CORVEL_SANITIZE_FLAGS})
  add_link_options(${CORVEL_SANITIZE_FLAGS})
endif()
