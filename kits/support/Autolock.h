// SPDX-License-Identifier: MIT
// A lock held for a scope: taken by the constructor, given back by the destructor if it was
// taken. Works with a looper (BLooper::Lock() fails once the looper has quit) and with the kit's
// own locks, anything with Lock() and Unlock().
#ifndef AUTOLOCK_H
#define AUTOLOCK_H

#include <type_traits>

class BAutolock {
public:
	template<class Lockable>
	explicit BAutolock(Lockable* lockable) :
		fLockable(lockable),
		fUnlock(&UnlockAs<Lockable>),
		fIsLocked(LockAs(lockable))
	{
	}

	template<class Lockable>
	explicit BAutolock(Lockable& lockable) : BAutolock(&lockable)
	{
	}

	~BAutolock()
	{
		if (fIsLocked)
			fUnlock(fLockable);
	}

	BAutolock(const BAutolock&) = delete;
	BAutolock& operator=(const BAutolock&) = delete;

	bool IsLocked() const { return fIsLocked; }

private:
	template<class Lockable>
	static bool LockAs(Lockable* lockable)
	{
		if (lockable == nullptr)
			return false;
		if constexpr (std::is_void_v<decltype(lockable->Lock())>) {
			lockable->Lock();
			return true;
		} else {
			return lockable->Lock();
		}
	}

	template<class Lockable>
	static void UnlockAs(void* lockable)
	{
		static_cast<Lockable*>(lockable)->Unlock();
	}

	void* fLockable;
	void (*fUnlock)(void*);
	bool fIsLocked;
};

#endif  // AUTOLOCK_H
