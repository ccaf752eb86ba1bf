# SPDX-License-Identifier: MIT
"""Cheat files through the module: read as the emulator wrote them, written in another format and
read back with every description, flag and effect; what a format cannot hold is said."""

import pytest

import zandor

RETROARCH = (
    'cheats = "3"\n'
    "\n"
    'cheat0_desc = "Vies infinies \u00e9"\n'
    'cheat0_code = "C5AE-1D6D+DD62-6DAD"\n'
    'cheat0_enable = "true"\n'
    'cheat1_desc = "Off\tand tabbed"\n'
    'cheat1_code = "7E0DBE:09"\n'
    'cheat1_enable = "false"\n'
    'cheat2_desc = "A raw ROM patch"\n'
    'cheat2_code = "80C1F2:A7"\n'
    'cheat2_enable = "true"\n'
).encode()

ENTRIES = [
    zandor.Entry("Vies infinies \u00e9", ["C5AE-1D6D", "DD62-6DAD"], True),
    zandor.Entry("Off\tand tabbed", ["7E0DBE:09"], False),
    zandor.Entry("A raw ROM patch", ["80C1F2:A7"], True),
]


@pytest.fixture
def retroarch_file(tmp_path):
    path = tmp_path / "Game.cht"
    path.write_bytes(RETROARCH)
    return path


def effects(file, console):
    """What each entry does: its description, flag and the patches of its codes."""
    return [(entry.description, entry.enabled,
             [zandor.identify(code, console=console)[-1].patch for code in entry.codes])
            for entry in file.entries]


def test_reads_a_retroarch_file(retroarch_file):
    file = zandor.read_cheats(retroarch_file, console="snes")
    assert file == zandor.CheatFile("retroarch", "snes", ENTRIES)


def test_written_in_another_format_and_read_back(retroarch_file, tmp_path):
    file = zandor.read_cheats(retroarch_file, console="snes")
    target = tmp_path / "game.bml"
    assert zandor.write_cheats(file, target, format="bsnes") == []
    again = zandor.read_cheats(target, console="snes")
    assert again.format == "bsnes"
    assert effects(again, "snes") == effects(file, "snes")


def test_what_a_format_cannot_hold_is_said(retroarch_file, tmp_path):
    file = zandor.read_cheats(retroarch_file, console="snes")
    report = zandor.write_cheats(file, tmp_path / "game.txt", format="list")
    assert report and all(line.startswith("entry ") for line in report)
    assert [entry.description for entry in zandor.read_cheats(
        tmp_path / "game.txt", format="list", console="snes").entries] == [
            entry.description for entry in ENTRIES]


def test_a_made_file_written_as_retroarch(tmp_path):
    made = zandor.CheatFile("retroarch", "nes", [zandor.Entry("Lives", ["SXIOPO"], True)])
    target = tmp_path / "made.cht"
    assert zandor.write_cheats(made, target) == []
    assert zandor.read_cheats(target) == zandor.CheatFile("retroarch", None, made.entries)


@pytest.mark.parametrize("data, format, message", [
    (b"\xff\xfe\x00garbage", None, "not a cheat file of any format zandor reads"),
    (b'cheats = "2"\ncheat0_desc = "x"\n', "nestopia", "not XML: No document element found"),
    (b'{"Cheats": [', "mesen", "not JSON"),
])
def test_malformed_files_raise_one_line(tmp_path, data, format, message):
    path = tmp_path / "bad.cht"
    path.write_bytes(data)
    with pytest.raises(zandor.Error) as raised:
        zandor.read_cheats(path, format=format)
    assert str(raised.value).startswith(f"{path}: {message}")
    assert "\n" not in str(raised.value)


def test_unknown_format_names_the_formats(retroarch_file, tmp_path):
    with pytest.raises(zandor.Error) as raised:
        zandor.write_cheats(zandor.read_cheats(retroarch_file), tmp_path / "x", format="zsnes")
    assert "unknown format 'zsnes' (it is one of retroarch" in str(raised.value)
    assert "retroarch" in zandor.FORMATS and "bsnes" in zandor.FORMATS
