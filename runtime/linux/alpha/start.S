// Start-up of a static Alpha Linux program. The kernel has zeroed the bss
// and left the stack 16-byte aligned, as the calls below expect. A function
// is called with its own address in pv ($27), and code reaches data and
// other functions through gp, which a caller sets from where it runs, first
// and again after each call.
    .text
    .globl _start
_start:
    br $gp, 1f
1:  ldgp $gp, 0($gp)
    mov $31, $fp                // the outermost frame, for debuggers
    lda $27, count_open_output
    jsr $26, ($27)
    ldgp $gp, 0($26)
    lda $27, main
    jsr $26, ($27)
    ldgp $gp, 0($26)
    mov $0, $16
    lda $27, count_exit
    jsr $26, ($27)

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
