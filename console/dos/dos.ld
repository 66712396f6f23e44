/* Layout of a .COM program: one segment, the image from offset 100h, .bss
   after it, the stack at the top of the program's memory, at FFFEh when DOS
   gives it 64 KB or more (the start-up code moves it down when DOS gives less). */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_MIN = 2048;

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.startup))
        *(.text .text.*)
    }
    .rodata : {
        *(.rodata .rodata.*)
    }
    .data : {
        *(.data .data.*)
        . = ALIGN(4);
        __init_array_start = .;
        KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
        KEEP(*(.init_array))
        __init_array_end = .;
    }
    _image_end = .;
    .bss (NOLOAD) : {
        _bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        _bss_end = .;
    }
    /* Tables of a dynamic or position-independent link: a .COM has none,
       and the assertions below keep it so. */
    .got : { *(.got) *(.got.plt) *(.igot.plt) *(.iplt) }
    .rel : { *(.rel.*) }
    /DISCARD/ : {
        *(.comment)
        *(.note .note.*)
        *(.eh_frame .eh_frame_hdr)
        *(.fini_array .fini_array.*)
        *(.dtors .ctors)
    }
}

ASSERT(SIZEOF(.got) == 0, "the program needs a global offset table")
ASSERT(SIZEOF(.rel) == 0, "the program needs relocations at load time")
ASSERT(_bss_end + STACK_MIN <= 0xFFFE, "the program and its stack do not fit in 64 KB")
