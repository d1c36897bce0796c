/*
 * Passes the command line to VantorelApp::main and returns its status.
 */
#include "VantorelApp.h"

int main(int argc, char* argv[])
{
    return VantorelApp::main(argc, argv);
}
