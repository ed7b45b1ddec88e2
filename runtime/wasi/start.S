// Start-up of a WASI command: the host calls the exported _start, once.
// clang names a main that takes no arguments __main_void on wasm32.
    .functype __main_void () -> (i32)
    .functype count_exit (i32) -> ()

    .text
    .globl _start
    .type _start, @function
_start:
    .functype _start () -> ()
    call __main_void
    call count_exit             // main's result is still on the stack
    end_function
