#pragma once

// The routines the run sequence plugs in, in the order a full run calls them.
class TestSuite {
public:
    virtual ~TestSuite() = default;
    virtual void DiskCheck() = 0;
    virtual void PrepareMemoryData() = 0;
    virtual void StartCalc() = 0;
    virtual void CalcTest() = 0;
    virtual void StartRoot() = 0;
    virtual void TrigTest() = 0;
    virtual void SquareTest() = 0;
    virtual void CircleTest() = 0;
    virtual void TriangleTest() = 0;
    virtual void TextTest() = 0;
    virtual void ScrollTest() = 0;
    virtual void MemoryTest() = 0;
    virtual void PrepareDiskData() = 0;
    virtual void WriteTest() = 0;
    virtual void ReadTest() = 0;
    virtual void RemoveWorkFiles() = 0;
};
