#pragma once

// The summary of a save that the game server holds is one record, kept with the cloud save's others.
#include "server/CloudSaveRecords.h"
