// J-Link applications running inside the session, their tasks and the
// argument records the tasks take and give.
#pragma once

#include "ProArray.h"
#include "ProTypes.h"

struct JlinkApplicationObject;
typedef JlinkApplicationObject* ProJlinkAppHandle;

// The kind of value an argument record holds.
enum : int {
    PRO_VALUE_TYPE_INT = 1,
    PRO_VALUE_TYPE_DOUBLE = 2,
    PRO_VALUE_TYPE_POINTER = 3,
    PRO_VALUE_TYPE_STRING = 4,  // 8-bit text
    PRO_VALUE_TYPE_WSTRING = 5,
    PRO_VALUE_TYPE_BOOLEAN = 6,
};

struct ProValueData {
    int type;
    union {
        int integer;
        double real;
        void* pointer;
        char* text;
        ProWchar* wideText;
        ProBoolean flag;
    } value;
};

struct ProArgument {
    ProName label;
    ProValueData value;
};

// Exception texts come back as texts of the session's, to be freed with
// ToolkitStringRelease; they stay null when there is none.
ProError ProJlinkApplicationStart(const ProWchar* applicationName, const char* javaClass, const char* startMethod,
                                  const char* stopMethod, const char* classPath, const char* textFolder,
                                  ProBoolean userDisplay, ProJlinkAppHandle* application, char** exception);

// `inputs` and `*outputs` are toolkit arrays of ProArgument; the caller frees
// the outputs with ArgumentArrayRelease.
ProError ProJlinkTaskExecute(ProJlinkAppHandle application, const char* taskName, ProArgument* inputs,
                             ProArgument** outputs, char** exception);
ProError ProJlinkApplicationStop(ProJlinkAppHandle application, char** exception);

// Argument helpers of the client library.
ProError ArgumentByLabelFind(const ProArgument* arguments, const ProWchar* label, ProValueData* value);
// Makes `value` a wide text holding a copy of `text`.
ProError ValuedataWstringAssign(ProValueData* value, const ProWchar* text);
// Frees the records, the texts they own, and the array; `*arguments` becomes null.
ProError ArgumentArrayRelease(ProArgument** arguments);
