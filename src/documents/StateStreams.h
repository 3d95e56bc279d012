// Document streams: every kind of byte source a document can be.
#pragma once

#include "StateDiskStream.h"
#include "StateFileStream.h"
#include "StateMemoryStream.h"
#include "StateStream.h"
