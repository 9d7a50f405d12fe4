/*
 * Holds the record as an optional string that tests can set and inspect directly, where nothing
 * means there is no file.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/HiddenRecordFile.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// The record file as a string; writes can be made to fail.
class FakeHiddenRecordFile : public HiddenRecordFile {
  public:
    explicit FakeHiddenRecordFile(CallLog& log) : log_(log) {}

    std::optional<std::string> contents;
    bool writeFails = false;

    std::optional<std::string> Read() override { return contents; }
    bool Replace(const std::string& text) override {
        log_.Add("record saved");
        // The attempt is already in the log by now, and a failed write leaves the earlier contents
        // in place.
        if (writeFails) return false;
        contents = text;
        return true;
    }
    void Remove() override {
        log_.Add("record removed");
        contents.reset();
    }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
