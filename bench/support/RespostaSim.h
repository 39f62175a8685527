#pragma once
// Every question answered Yes while it lives, as a user going on would; the
// handler before it is put back after.

#include "platform/msg/MsgBox.h"

class RespostaSim : public msg::Handler {
public:
    RespostaSim() : anterior_(msg::setHandler(this)) {}
    ~RespostaSim() override { msg::setHandler(anterior_); }
    RespostaSim(const RespostaSim&) = delete;
    RespostaSim& operator=(const RespostaSim&) = delete;
    msg::Answer show(const msg::Message&) override { return msg::Answer::Yes; }

private:
    msg::Handler* anterior_;
};
