/*
 * Checks a GUID text parser against ole32: a table pairs each text with whether it must parse, and
 * accepted ones must yield the GUID CLSIDFromString gives.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <objbase.h>

#include <string>

#include "platform/win32/GuidText.h"
#include "platform/win32/Utf.h"

namespace hushpane {
namespace {

TEST(GuidTextTest, ReadsTheShellsFormAsOle32DoesAndNothingElse) {
    // The rejected texts lack braces (36 characters, not 38), lack a digit (37), shift a dash
    // while keeping 38, hold a non-hex G, or are empty.
    const std::pair<const char*, bool> cases[] = {
        {"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", true},
        {"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", true},
        {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", true},
        {"{00000000-0000-0000-0000-000000000000}", true},
        {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", false},
        {"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F}", false},
        {"{0A1B2C3D4-E5F-6071-8293-A4B5C6D7E8F9}", false},
        {"{0A1B2C3G-4E5F-6071-8293-A4B5C6D7E8F9}", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        GUID ours{};
        ASSERT_EQ(win32::GuidFromText(text, ours), valid);
        // A rejected text has no value to compare.
        if (!valid) continue;
        GUID theirs{};
        ASSERT_EQ(CLSIDFromString(win32::Widen(text).c_str(), &theirs), NOERROR);
        EXPECT_TRUE(IsEqualGUID(ours, theirs));
    }
}

}  // namespace
}  // namespace hushpane
