// SPDX-License-Identifier: MIT
#include "EntryCheck.h"

#include <algorithm>

#include "MemoryMap.h"

namespace {

// The device as people name it: "a Pro Action Replay code".
std::string_view DeviceCode(Device device)
{
	constexpr std::array<std::string_view, 8> kCodes = {"a Game Genie code", "a raw write",
		"a Pro Action Replay code", "a GameShark code", "an Action Replay code",
		"a Code Breaker code", "an Xploder code", "a template"};
	return kCodes[static_cast<size_t>(device)];
}

// The worse of two kinds for the summary: an error over anything, a template or another device's
// code over a Game Genie code or a raw patch.
EntryKind Worse(EntryKind a, EntryKind b)
{
	auto rank = [](EntryKind kind) {
		switch (kind) {
			case EntryKind::Error:
				return 3;
			case EntryKind::Template:
				return 2;
			case EntryKind::OtherDevice:
				return 1;
			default:
				return 0;
		}
	};
	return rank(b) > rank(a) ? b : a;
}

// "a Pro Action Replay code: a write of FF to work RAM at 7E00A2", or for several readings each
// joined by "; or ".
std::string ReadingsText(Console console, std::span<const Reading> readings)
{
	std::string text;
	for (const Reading& reading : readings) {
		if (reading.device == Device::GameGenie)
			continue;
		if (!text.empty())
			text += "; or ";
		text += DeviceCode(reading.device);
		if (reading.decoded) {
			text += " (" + std::string(reading.patch.View()) + ", " +
				std::string(RegionAt(console, reading.address).name) + ")";
		} else if (reading.device != Device::Template) {
			text += " (encrypted)";
		}
	}
	return text;
}

}  // namespace

EntryKind EntryCheck::Check(const CheckedEntry& entry, FindingSink& sink)
{
	if (!entry.code.empty())
		return CheckCode(entry, sink);
	if (entry.retroHandler && entry.address && entry.value) {
		sink.Report(Severity::Note, entry.line, &entry, {},
			"a RetroArch address cheat (the value " + std::string(*entry.value) +
				" at the address " + std::string(*entry.address) + " of the core's memory)");
		return EntryKind::AddressCheat;
	}
	// An empty code key is where the code is missing.
	sink.Report(Severity::Warning, entry.codeLine != 0 ? entry.codeLine : entry.line, &entry, {},
		"no code and no address");
	return EntryKind::NoCode;
}

EntryKind EntryCheck::CheckCode(const CheckedEntry& entry, FindingSink& sink)
{
	ConvertItem(fConsole, entry.code, entry.following, fConverted);
	for (const PartFailure& warning : fConverted.warnings)
		sink.Report(Severity::Warning, entry.codeLine, &entry, entry.code,
			FailureReason(entry.code, warning));
	if (fConverted.Converted()) {
		const bool anyCode = std::any_of(fConverted.parts.begin(), fConverted.parts.end(),
			[](const ConvertedPart& part) { return part.given == FormKind::Code; });
		return anyCode ? EntryKind::GameGenie : EntryKind::RawPatch;
	}
	EntryKind kind = EntryKind::OtherDevice;
	// The failures are moved out: judging one converts again.
	std::vector<PartFailure> failures = std::move(fConverted.failures);
	for (const PartFailure& failure : failures)
		kind = Worse(kind, JudgeFailure(entry, failure, sink));
	return kind;
}

EntryKind EntryCheck::JudgeFailure(const CheckedEntry& entry, const PartFailure& failure,
	FindingSink& sink)
{
	const size_t count =
		std::min(IdentifyItem(failure.text, fConsole, fReadings), fReadings.size());
	const std::span<const Reading> readings(fReadings.data(), count);
	const std::string reason = FailureReason(entry.code, failure);
	if (readings.empty()) {
		sink.Report(Severity::Error, entry.codeLine, &entry, entry.code, reason);
		return EntryKind::Error;
	}
	if (readings.front().device == Device::Template) {
		sink.Report(Severity::Note, entry.codeLine, &entry, entry.code,
			"a template: fill in its placeholders for a code");
		return EntryKind::Template;
	}
	// Eight SNES letters without a dash, in a cheat that says Game Genie: its dash is missing.
	if (failure.kind == FormKind::Ambiguous && entry.saysGameGenie) {
		sink.Report(Severity::Warning, entry.codeLine, &entry, entry.code, reason);
		return EntryKind::OtherDevice;
	}
	const bool outsideRom =
		std::any_of(readings.begin(), readings.end(), [](const Reading& reading) {
			return reading.device != Device::GameGenie && reading.where != MemoryKind::Rom;
		});
	std::string part = failure.text == entry.code
		? std::string()
		: "part " + std::to_string(failure.index + 1) + " '" + std::string(failure.text) + "': ";
	if (entry.saysGameGenie && outsideRom) {
		// A raw patch outside ROM was refused with what it is and the likely ROM address.
		const bool raw = readings.front().device == Device::Raw;
		sink.Report(Severity::Warning, entry.codeLine, &entry, entry.code,
			raw ? reason
				: part + "not a Game Genie code, though the cheat says so: " +
					ReadingsText(fConsole, readings));
		return EntryKind::OtherDevice;
	}
	sink.Report(Severity::Note, entry.codeLine, &entry, entry.code,
		part + ReadingsText(fConsole, readings) + ", left alone");
	return EntryKind::OtherDevice;
}
