#pragma once
// Facts about the machine the program runs on.

class SystemInquiry
{
public:
    // Physical memory in MiB, rounded to whole GiB (half away from zero); 0 when unknown.
    static int installedMemoryMB();
};
