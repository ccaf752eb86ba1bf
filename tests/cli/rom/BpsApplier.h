// SPDX-License-Identifier: MIT
// An applier of BPS patches, our own, written from the format's public description: every action
// (SourceRead, TargetRead, SourceCopy, TargetCopy), the numbers' encoding and the three checksums,
// so that the tests check a patch as any applier takes it, not the writer's own reading of it.
#ifndef BPS_APPLIER_H
#define BPS_APPLIER_H

#include <optional>

#include "SyntheticRoms.h"

namespace synthetic {

// The target the patch makes from source; nothing when the patch is malformed, is for another
// source or a checksum disagrees.
std::optional<Bytes> ApplyBps(const Bytes& patch, const Bytes& source);

}  // namespace synthetic

#endif  // BPS_APPLIER_H
