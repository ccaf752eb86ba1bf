// SPDX-License-Identifier: MIT
/* zandor's C interface: Game Genie codes read and written as code lists print them, for the NES,
   SNES, Genesis, Game Boy and Game Gear, in plain C99.

   Every function returns 0 for success or an error that zandor_error_message names. Texts are
   read up to their terminator. A function writes at most `size` bytes of a buffer, and leaves a
   text in it terminated (the empty text when it fails; a cheat file's bytes have no terminator).
   Nothing is allocated that the caller must free, and no function keeps state, so any thread may
   call any of them at any time. Patches are as the command prints them: a NES address is the
   CPU's, 8000-FFFF. */
#ifndef ZANDOR_ZANDOR_H
#define ZANDOR_ZANDOR_H

#include <stddef.h>
#include <stdint.h>

#include <zandor/version.h>

#if defined(__GNUC__)
#define ZANDOR_C_EXPORT __attribute__((visibility("default")))
#else
#define ZANDOR_C_EXPORT
#endif

/* Room for any printed code or patch of any console and its terminator: "00A-17B-C49",
   "AAAAAA:VVVV". */
#define ZANDOR_TEXT_SIZE 12

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { ZANDOR_NES, ZANDOR_SNES, ZANDOR_GENESIS, ZANDOR_GB, ZANDOR_GG } zandor_console;

/* What a code does: the value written at an address, if the byte there is the compare value. */
typedef struct {
	uint32_t address;
	int32_t compare; /* -1: none */
	uint32_t value;
} zandor_patch;

enum {
	ZANDOR_OK = 0,
	ZANDOR_ERROR_ARGUMENT = 1,  /* a null pointer, or a console that is not one of the five */
	ZANDOR_ERROR_CONSOLE = 2,   /* a console name that is not one of the five */
	ZANDOR_ERROR_FORM = 3,      /* a text, or a patch, that is none of the console's forms */
	ZANDOR_ERROR_AMBIGUOUS = 4, /* eight SNES letters without a dash: a code or a patch */
	ZANDOR_ERROR_NOT_ROM = 5,   /* a patch outside the console's ROM: no Game Genie code makes it */
	ZANDOR_ERROR_LIBRARY = 6,   /* the conversion library refused the code or the patch */
	ZANDOR_ERROR_SIZE = 7,      /* the result does not fit the buffer */
	ZANDOR_ERROR_MEMORY = 8,    /* memory ran out */
	ZANDOR_ERROR_NO_READING = 9,    /* no device's code or patch has the item's form */
	ZANDOR_ERROR_CHEAT_FORMAT = 10, /* a cheat-file format that is none of zandor's */
	ZANDOR_ERROR_CHEAT_FILE = 11    /* bytes, or an entries' text, that are not of their format */
};

/* The console of a name as the command takes it: "nes", "snes", "genesis", "gb", "gg". */
ZANDOR_C_EXPORT int zandor_console_from_name(const char* name, zandor_console* out);
/* The console's name, a static text; NULL for a value that is not a console. */
ZANDOR_C_EXPORT const char* zandor_console_name(zandor_console c);

/* The patch of a code, or of a raw patch, as code lists print them: "SXIOPO", "dd62-6dad",
   "00A-17B-C49", "91D9:AD", "AAAA?CC:VV"; any case, the dashes between groups optional (but for
   eight SNES letters), blanks around ignored. A raw patch outside the console's ROM is refused
   (ZANDOR_ERROR_NOT_ROM), as no Game Genie code makes it; a code's patch is given wherever it
   reaches, and zandor_identify says where that is. */
ZANDOR_C_EXPORT int zandor_decode(zandor_console c, const char* code, zandor_patch* out);

/* The printed code of a patch ("AEKPTZGE", "DD62-6DAD", "00A-17B-C49") into code, which has
   room for size bytes (ZANDOR_TEXT_SIZE is enough). */
ZANDOR_C_EXPORT int zandor_encode(zandor_console c, const zandor_patch* p, char* code, size_t size);

/* A code or a patch (as zandor_decode reads it) to both printed forms, the code's and the
   patch's ("C5AE-1D6D" and "80C1F2:A7"). */
ZANDOR_C_EXPORT int zandor_convert(zandor_console c, const char* item, char* code, size_t code_size,
	char* patch, size_t patch_size);

/* The patch as the command reads and prints it ("92C6?04:08"), with each field in as many
   hexadecimal digits as its number needs and no fewer than the console's patches have; the
   fields are not checked (27 bytes hold any). */
ZANDOR_C_EXPORT int zandor_print_patch(zandor_console c, const zandor_patch* p, char* text,
	size_t size);

/* Why the command refuses a code or a patch, as it says it: "'SXIOPB': 'B' (position 6) is not a
   NES code letter; they are ...", cut to size and terminated; the empty text for a good one, and
   zandor_error_message's text where the command has no words (a null pointer, memory running
   out). Returns the error that zandor_decode gives for it. */
ZANDOR_C_EXPORT int zandor_explain(zandor_console c, const char* item, char* message, size_t size);

/* The devices whose codes zandor_identify reads. */
typedef enum {
	ZANDOR_GAME_GENIE,
	ZANDOR_RAW, /* AAAA:VV, AAAA?CC:VV, AAAAAA:VV, AAAAAA:VVVV */
	ZANDOR_PRO_ACTION_REPLAY,
	ZANDOR_GAMESHARK,
	ZANDOR_ACTION_REPLAY,
	ZANDOR_CODEBREAKER,
	ZANDOR_XPLODER,
	ZANDOR_TEMPLATE /* a code with placeholders (XX, ??, **, ##) for the user to fill in */
} zandor_device;

/* What a patch's address reaches. */
typedef enum { ZANDOR_ROM, ZANDOR_RAM, ZANDOR_OTHER } zandor_where;

/* One way to read an item: a console's device and, where the code can be decoded, its patch. */
typedef struct {
	zandor_console console;
	zandor_device device;
	zandor_where where; /* ZANDOR_OTHER when not decoded */
	int decoded;        /* 0 for an encrypted code or a template: patch and printed are empty */
	zandor_patch patch;
	char printed[ZANDOR_TEXT_SIZE]; /* the patch as the command prints it */
} zandor_reading;

/* The most readings one item has. */
#define ZANDOR_MOST_READINGS 16

/* Every way item can be read (as `zandor identify` lists them), of the console, or of every
   console when console_or_minus_one is -1: up to max readings into out, their number into count.
   ZANDOR_ERROR_NO_READING when there is none; ZANDOR_ERROR_SIZE when there are more than max,
   count saying how many. */
ZANDOR_C_EXPORT int zandor_identify(const char* item, int console_or_minus_one, zandor_reading* out,
	size_t max, size_t* count);

/* "game-genie", "raw", "pro-action-replay", "gameshark", "action-replay", "codebreaker",
   "xploder", "template"; "rom", "ram", "other". Static texts; NULL for a value with no name. */
ZANDOR_C_EXPORT const char* zandor_device_name(zandor_device device);
ZANDOR_C_EXPORT const char* zandor_where_name(zandor_where where);

/* Cheat files. A file's entries cross the interface as one text: a first line
   "FORMAT<tab>CONSOLE" ("retroarch<tab>nes"; CONSOLE empty where the file does not say), then a
   line an entry, "ENABLED<tab>DESCRIPTION<tab>PART<tab>PART...", ENABLED 1 or 0, each part a code
   or a patch as the file holds it. In the description and the parts a backslash, a tab, a line
   end, a carriage return and a NUL are written \\, \t, \n, \r and \0. Fields of a format
   beyond these (RetroArch's address cheats' handler, ...) do not cross. */

/* Reads size bytes of a cheat file, of format (NULL: recognised by their content) and of a console
   (-1: as the file says, if it does), into the entries' text. *length is the text's length
   without its terminator, also when it does not fit (ZANDOR_ERROR_SIZE: call again with room for
   *length + 1). Bytes that are not a file of the format give ZANDOR_ERROR_CHEAT_FILE, and message
   says where and why ("line 3: ..."). */
ZANDOR_C_EXPORT int zandor_read_cheats(const char* bytes, size_t size, const char* format,
	int console_or_minus_one, char* entries, size_t entries_size, size_t* length, char* message,
	size_t message_size);

/* Writes the entries' text (as zandor_read_cheats gives it, or made or edited by the caller) as a
   file of format (NULL: the text's own) into bytes: *length bytes, with no terminator, as a binary
   format holds NULs (ZANDOR_ERROR_SIZE when more than size: call again with room for *length).
   What the format cannot hold is reported in report, a line an entry ("entry 2 'Name': ...",
   " (left out)" where the entry is not written), and the rest is written. */
ZANDOR_C_EXPORT int zandor_write_cheats(const char* entries, const char* format, char* bytes,
	size_t size, size_t* length, char* report, size_t report_size);

/* The formats' names, "retroarch, bsnes, ...": a static text. */
ZANDOR_C_EXPORT const char* zandor_cheat_formats(void);

/* A static text for every error value, never NULL. */
ZANDOR_C_EXPORT const char* zandor_error_message(int error);

/* The library's version, "MAJOR.MINOR.PATCH": ZANDOR_VERSION_STRING of its build. */
ZANDOR_C_EXPORT const char* zandor_version(void);

#ifdef __cplusplus
}
#endif

#endif /* ZANDOR_ZANDOR_H */
