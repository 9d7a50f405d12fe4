#pragma once

// Resource identifiers of the program's executable.
#define IDI_HUSHPANE 1
