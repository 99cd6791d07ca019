// The windowed program: everything lives in MosaicryLib, this only hands over the arguments.
#include "app/StartMw.h"

int main(int argc, char **argv)
{
    return start_mw_9_0_0(true, argc, argv);
}
