#pragma once

// The records of a rewind's baked changes are the save's change records, with the operations that make and apply them.
#include "state/changes/ChangeRecords.h"
