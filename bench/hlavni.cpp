// The main of the benchmarks that need no application.
#include "cil.h"

int main(int argc, char **argv)
{
    return bench::spust(argc, argv);
}
