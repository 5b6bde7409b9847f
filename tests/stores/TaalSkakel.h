#pragma once

#include "core/geld/Taalstaat.h"

namespace brenvala::test {

// Sets the current language for one scope and puts the old one back after it.
class TaalSkakel
{
public:
    explicit TaalSkakel(Taal t) : m_oud(Taalstaat::instance().huidige()) { Taalstaat::instance().setHuidige(t); }
    ~TaalSkakel() { Taalstaat::instance().setHuidige(m_oud); }
    TaalSkakel(const TaalSkakel &) = delete;
    TaalSkakel &operator=(const TaalSkakel &) = delete;

private:
    Taal m_oud;
};

} // namespace brenvala::test
