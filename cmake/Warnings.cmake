# The warnings every target of the project is built with: fourbar_warnings(target).
function(fourbar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
