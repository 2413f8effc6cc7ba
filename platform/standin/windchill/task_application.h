// The stand-in of the maker's J-Link task application: what it does is read
// from the JSON file that the application's class path names
// (docs/windchill-standin.md).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// A planned failure of one step: the status, and the exception text if any.
struct TaskStepFailure {
    int status = 0;
    std::optional<std::string> exception;
};

// One output argument the task hands back, exactly as described.
struct TaskOutput {
    std::u16string label;
    int type = 0;  // PRO_VALUE_TYPE_*
    int integer = 0;
    double real = 0;
    bool flag = false;
    std::string text;
    std::u16string wideText;
};

struct TaskApplication {
    std::filesystem::path descriptionFile;
    std::filesystem::path logFolder;  // where "Execute_Task_Log.txt" is written
    std::string log;                  // its contents
    std::optional<std::filesystem::path> model;  // the model file the import brings
    TaskStepFailure startFailure, taskFailure, stopFailure;
    std::optional<std::vector<TaskOutput>> outputs;  // replaces the outputs the import makes
};

// Throws ModelFileError naming the place of a fault in the file.
TaskApplication ReadTaskApplication(const std::filesystem::path& file);

}  // namespace standin
