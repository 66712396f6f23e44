# Start-up code of a .COM program. DOS loads the image at offset 100h of the
# program's segment with CS = DS = ES = SS; the C++ code is 16-bit code with
# 32-bit operands (g++ -m16) and assumes the direction flag clear, the upper
# half of ESP zero, .bss zeroed and its constructors run.
#
# The program needs a 386: the CPU test runs first, in 8086 code.

        .code16
        .section .startup, "ax"
        .globl  _start
        # Assembled for the 8086, so that no 386 instruction, and no 386 form
        # of a far conditional jump, can creep into the code an older CPU runs.
        .arch   i8086
_start:
        cld

        # The stack at the top of the program's memory. DOS sets SP to FFFEh
        # even when the block it gives the program is smaller than 64 KB; the
        # word at 2 of the PSP is the segment just past the block. (8086 code:
        # this runs before the CPU test, whose pushes it keeps in the block.)
        movw    0x02, %ax
        movw    %cs, %bx
        subw    %bx, %ax            # paragraphs from the PSP to the block's end
        jb      .Lstackset          # a top below the PSP makes no sense: SP as DOS set it
        cmpw    $0x1000, %ax
        jae     .Lstackset          # 64 KB or more: SP as DOS set it
        movb    $4, %cl
        shlw    %cl, %ax
        movw    %ax, %sp            # the first push goes to the block's last word
.Lstackset:

        # An 8086 or 80186 keeps flag bits 12..15 set; a 286 in real mode
        # keeps them clear. Only a 386 or later lets some of them change.
        pushfw
        popw    %cx                 # the flags as found
        movw    %cx, %ax
        andw    $0x0FFF, %ax
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        andw    $0xF000, %ax
        cmpw    $0xF000, %ax
        je      .Lno386
        movw    %cx, %ax
        orw     $0xF000, %ax
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        pushw   %cx                 # the flags as found, back again
        popfw
        testw   $0xF000, %ax
        jz      .Lno386

        # From here on 386 instructions are safe. (Not ".arch i386": the
        # preprocessor takes i386 for a macro.)
        .arch   generic32
        movzwl  %sp, %esp

        # Enough room between the end of .bss and the top of the stack? DOS
        # gives a .COM less than 64 KB when memory is short.
        movw    %sp, %ax
        subw    $_bss_end, %ax
        jc      .Lnomemory
        cmpw    $STACK_MIN, %ax
        jb      .Lnomemory

        # Zero .bss: DOS hands over memory as it was left.
        movw    $_bss_start, %di
        movw    $_bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb

        # Constructors of globals, in case any is dynamic. Each entry is a
        # 4-byte near pointer.
        movl    $__init_array_start, %ebx
.Linit:
        cmpl    $__init_array_end, %ebx
        jae     .Lmain
        movl    (%ebx), %eax
        pushl   %ebx
        calll   *%eax
        popl    %ebx
        addl    $4, %ebx
        jmp     .Linit

.Lmain:
        calll   dos_main
        movb    $0x4C, %ah          # dos_main's result in AL is the exit code
        int     $0x21

        .arch   i8086
.Lno386:
        movw    $.Lno386Text, %dx
        jmp     .Lrefuse
.Lnomemory:
        movw    $startupNoMemoryText, %dx
.Lrefuse:
        movb    $0x09, %ah
        int     $0x21
        movw    $0x4C01, %ax
        int     $0x21

.Lno386Text:
        .ascii  "This program needs an 80386 or later processor.\r\n$"

        # The program may name itself in this message with a text of its own
        # under the same name, ending in "$".
        .weak   startupNoMemoryText
startupNoMemoryText:
        .ascii  "Not enough memory to run this program.\r\n$"
        .section .note.GNU-stack, "", @progbits
