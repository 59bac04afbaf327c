/*
 * The program's entry point: the command line goes to RunEditor and its result becomes the exit
 * code.
 */
#include "app/ui/startup.h"

int main(int argc, char** argv)
{
    return corvel::RunEditor(argc, argv);
}
