// SPDX-License-Identifier: MIT
/* Decodes a code and encodes its patch back through the C interface. */
#include <zandor/zandor.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
	zandor_console console;
	zandor_patch patch;
	char code[ZANDOR_TEXT_SIZE];
	if (zandor_console_from_name("snes", &console) != ZANDOR_OK ||
		zandor_decode(console, "c5ae-1d6d", &patch) != ZANDOR_OK ||
		zandor_encode(console, &patch, code, sizeof code) != ZANDOR_OK ||
		strcmp(code, "C5AE-1D6D") != 0 || patch.address != 0x80C1F2 || patch.value != 0xA7) {
		fprintf(stderr, "c5ae-1d6d did not come back as C5AE-1D6D\n");
		return 1;
	}
	printf("C5AE-1D6D = %06X:%02X (zandor %s)\n", (unsigned)patch.address, (unsigned)patch.value,
		zandor_version());
	return 0;
}
