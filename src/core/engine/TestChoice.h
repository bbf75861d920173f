#pragma once

#include "core/TestCatalog.h"

// Which tests a run takes. The run asks when it reaches each test: the window's check boxes may change
// while a run goes on.
class TestChoice {
public:
    virtual ~TestChoice() = default;
    virtual bool Chosen(TestId test) const = 0;
};

// A choice made once, as the command line's --tests.
class FixedChoice : public TestChoice {
public:
    explicit FixedChoice(const TestSet& tests) : tests_(tests) {}
    bool Chosen(TestId test) const override { return tests_[static_cast<std::size_t>(test)]; }

private:
    TestSet tests_;
};
