// The one way writers attach elements: create detached, make current, write,
// then link as the last child of the saved parent and restore it.
#pragma once

#include <tinyxml.h>

#include "writer/writer_state.h"

class ElementScope {
public:
    explicit ElementScope(const char* name) : savedParent_(currentParent), element_(new TiXmlElement(name))
    {
        currentParent = element_;
    }

    ~ElementScope()
    {
        if (savedParent_ != nullptr && !discarded_) {
            savedParent_->LinkEndChild(element_);
        } else {
            delete element_;
        }
        currentParent = savedParent_;
    }

    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;

    TiXmlElement* operator->() const { return element_; }
    TiXmlElement* get() const { return element_; }

    // At scope end the element is dropped instead of linked.
    void Discard() { discarded_ = true; }

private:
    TiXmlElement* savedParent_;
    TiXmlElement* element_;
    bool discarded_ = false;
};
