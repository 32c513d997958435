#pragma once
// Gives the heap's free pages back to the system. The allocator keeps what a program frees for its
// next allocations, so a window let go in the middle of the heap would otherwise stay resident.
namespace kin::launcher {

void returnFreedMemory();

}  // namespace kin::launcher
