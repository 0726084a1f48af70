// The lines a generator appends to its screen's list, each ended by CR LF.
#pragma once

#include <string>

// The index, three blanks and the value with four decimals.
void AppendIndexedLine(std::string& list, int index, double value);

// The value with four decimals after the given number of blanks.
void AppendValueLine(std::string& list, double value, int blanks = 0);

// The last line of a generation that stopped because a remainder operand of
// the given step left the exact integer range.
void AppendOverflowLine(std::string& list, int step);
