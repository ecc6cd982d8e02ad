#pragma once
// A whole run of the game under test: its services are doubles, and the windows it deleted
// later are gone before the next test begins.
#include <gtest/gtest.h>

#include <QApplication>

#include "screens/programma.h"
#include "tests/gedeeld/testdiensten.h"

class Run : public ::testing::Test {
protected:
    void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    TestDiensten d{KD_PROGRAMMAMAP, nullptr, "/tmp/kd-elders"};
    Programma programma{d.diensten};
};
